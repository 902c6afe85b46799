local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg","chara/qk_03e_up.png","chara/qk_03_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('ふふ、やっぱりカルヴォルンにはかなわない\nね。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(みんなで囲む食卓って、こんなに楽しいも\nのだったんだ)');","KWA();","NAM('$OWNER');","NAR('祖母が亡くなってから、この家で誰かと夕ご\nはんを食べるのは久しぶりだった。');","KWA();","EEN('label15');"] ]]
function story_1100020006()
	setupResource(a)
	startScript(b)
end
story_1100020006()
