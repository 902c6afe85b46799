local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s032_t1.jpg","chara/qk_01e_up.png","chara/qk_01_f2_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('その壁に、穴が開いたんですけど。');","KWA();","NAM('カルヴォルン');","MES('些細なことだ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('些細じゃありません。修理代を払うのは私な\nんですよ。');","KWA();","EEN('label7');"] ]]
function story_1100010012()
	setupResource(a)
	startScript(b)
end
story_1100010012()
