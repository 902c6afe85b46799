local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g48_s010_t1.jpg","chara/qk_04cc_up.png","chara/qk_04_f8c_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('あなたは、何も聞いておられぬのですか。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('はい。でも、オルラヴィンさんのあの顔は、\n悪いことを企んでる顔じゃなかったです。');","KWA();","NAM('タムリゼル');","MES('……そうおっしゃるなら、信じましょう。');","KWA();","EEN('label13');"] ]]
function story_1100040007()
	setupResource(a)
	startScript(b)
end
story_1100040007()
