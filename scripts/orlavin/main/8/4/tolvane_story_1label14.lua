local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s001_t4.jpg","chara/qk_03ea_up.png","chara/qk_03_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('$FIRSTNAMEさん、そんな顔をしないで。');","KWA();","NAM('オルラヴィン');","MES('今夜がどんな夜になっても、僕はずっと君の\n味方だよ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('……私も、ずっとあなたの味方です。');","KWA();","NAM('オルラヴィン');","MES('それに、今日はまだ始まったばかりだ。');","KWA();","NAM('オルラヴィン');","MES('帰ってきたら、皆でごはんにしよう。五人そ\nろってね。');","KWA();","NAM('オルラヴィン');","MES('だから、行ってらっしゃいの前に笑って。\n$FIRSTNAMEさん。');","KWA();","EEN('label15');"] ]]
function story_1100080004()
	setupResource(a)
	startScript(b)
end
story_1100080004()
