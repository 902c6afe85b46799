local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t2.jpg","chara/qk_01e_up.png","chara/qk_01_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('騒ぎにはせぬ。');","KWA();","NAM('カルヴォルン');","MES('少し離れたところから、見守るだけだ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('それが、いちばん目立つんです！');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(あの格好で、会社のまわりをうろうろされ\nたら……)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(警備員さんに呼び止められて、そのまま警\n察、なんてことに……)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(考えるだけで、頭が痛くなってくる)');","KWA();","EEN('label5');"] ]]
function story_1100040011()
	setupResource(a)
	startScript(b)
end
story_1100040011()
