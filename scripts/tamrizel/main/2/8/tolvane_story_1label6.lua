local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg","chara/qk_04e_up.png","chara/qk_04_f4_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('私に、台所仕事をせよと？');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('あっ、嫌なら無理にとは言いません！');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('ただ、ゆうべ包丁を褒めてくれたから、興味\nがあるのかなって。');","KWA();","EEN('label7');"] ]]
function story_1100020008()
	setupResource(a)
	startScript(b)
end
story_1100020008()
