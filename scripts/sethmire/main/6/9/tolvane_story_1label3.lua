local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s032_t3.jpg","chara/qk_03ca_up.png","chara/qk_03_f2_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('初めて会った夜を思い出すよ。君は、あの夜\nもずぶ濡れだった。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('そういえば、そうでしたね。');","KWA();","NAM('オルラヴィン');","MES('雨風の強い晩は、どうも落ち着かないな。窓\nが鳴るたびに、城の夜を思い出してしまう。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('それなら、温かいお茶を淹れましょうか。');","KWA();","EEN('label4');"] ]]
function story_1100060009()
	setupResource(a)
	startScript(b)
end
story_1100060009()
