local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g02_s010_t1.jpg","chara/qk_03ca_up.png","chara/qk_03_f1_up.png"],"sounds":["sound/qk_03_1050_01.mp3"]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","PLA('1');","NAM('オルラヴィン');","MES('ねえ。また、一緒に出かけてくれるかな。今\n度は、僕から誘うよ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('はい。喜んで。');","KWA();","STO('0');","EEN('label24');"] ]]
function story_3300400010003()
	setupResource(a)
	startScript(b)
end
story_3300400010003()
