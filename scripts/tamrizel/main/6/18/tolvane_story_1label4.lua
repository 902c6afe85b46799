local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg","chara/qk_04cc_up.png","chara/qk_04_f4c_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('タムリゼルさん。町の人の服装、最近変わっ\nてきたと思いませんか？');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('セスマイアさんやオルラヴィンさんも、言っ\nてたんです。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('洋服を着ている人が、どんどん減っているっ\nて。');","KWA();","NAM('タムリゼル');","MES('……私も、気にかけておりました。');","KWA();","EEN('label5');"] ]]
function story_1100060018()
	setupResource(a)
	startScript(b)
end
story_1100060018()
