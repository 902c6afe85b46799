local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s004_t1.jpg","chara/qk_01e_up.png","chara/qk_01_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","FIN('0','0','0');","NAM('カルヴォルン');","MES('礼などいらぬ。');","KWA();","NAM('$OWNER');","NAR('筆を置いたカルヴォルンさんが、私を見た。');","KWA();","NAM('カルヴォルン');","MES('読んだな。ならば、次はお前の番だ。返事を\n書け、$FIRSTNAME。');","KWA();","EEN('label17');"] ]]
function story_3300800010001()
	setupResource(a)
	startScript(b)
end
story_3300800010001()
