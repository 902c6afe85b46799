local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s032_t4.jpg","chara/qk_05ba_up.png","chara/qk_05_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('榊');","MES('それに、タムリゼル殿は昔から用心深い人で\nね。無茶はしないさ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('そうですよね。信じて待ちます。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('刀も、預かっちゃいましたし。');","KWA();","EEN('NULL');"] ]]
function story_1100030002()
	setupResource(a)
	startScript(b)
end
story_1100030002()
