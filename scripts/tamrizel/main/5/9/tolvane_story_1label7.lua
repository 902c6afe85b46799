local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s032_t2.jpg","chara/qk_04cc_up.png","chara/qk_04_f4c_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('明日からは、新しい陣ですね。');","KWA();","NAM('タムリゼル');","MES('あなたなら、どこにあっても、ご自分の務め\nを見出されましょう。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('はい。精一杯、頑張ります！');","KWA();","FOU('0','0','0');","EEN('label8');"] ]]
function story_1100050009()
	setupResource(a)
	startScript(b)
end
story_1100050009()
