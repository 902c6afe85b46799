local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s003_t1.jpg","chara/qk_02e_up.png","chara/qk_02_f2_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('なんだよ、その顔。一緒にやるかって聞いた\nら、うなずいたじゃねえか。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('見ているだけのつもりだったんです。');","KWA();","NAM('セスマイア');","MES('そりゃ残念。もう始まっちまってるぜ。');","KWA();","EEN('label7');"] ]]
function story_3300700010001()
	setupResource(a)
	startScript(b)
end
story_3300700010001()
