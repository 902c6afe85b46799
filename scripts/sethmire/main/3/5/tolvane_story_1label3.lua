local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg","chara/qk_02c_sup.png","chara/qk_02_f4_sup.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('けど嫌だ！\u3000$FIRSTNAMEちゃんと離れて暮らす\nなんて、俺は絶対に嫌だからな！');","KWA();","NAM('$OWNER');","NAR('言うが早いか、私はセスマイアさんにぎゅっ\nと抱きすくめられていた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('ちょ、ちょっと、セスマイアさん！？');","KWA();","EEN('label4');"] ]]
function story_1100030005()
	setupResource(a)
	startScript(b)
end
story_1100030005()
