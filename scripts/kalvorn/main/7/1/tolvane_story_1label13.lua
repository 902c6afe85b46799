local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g34_s012_t3.jpg","chara/qk_04a_up.png","chara/qk_04_f20_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('……逃げられましたね。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('どうしよう……。');","KWA();","NAM('タムリゼル');","MES('この箱は、誰かが動かさねば走らぬのでしょ\nう。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(私、運転なんてできない……)');","KWA();","EEN('NULL');"] ]]
function story_1100070001()
	setupResource(a)
	startScript(b)
end
story_1100070001()
