local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg","chara/qk_05ba_up.png","chara/qk_05_f2_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('榊');","MES('編集長が社長に呼ばれて、珍しく慌てていて\nね。');","KWA();","NAM('榊');","MES('まだ何も決まってないけど、悪い話じゃなさ\nそうだ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(本当に……？)');","KWA();","EEN('label10');"] ]]
function story_1100050018()
	setupResource(a)
	startScript(b)
end
story_1100050018()
