local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t6.jpg","chara/qk_01e_up.png","chara/qk_01_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('$FIRSTNAME、そう固くなるな。果たし状を渡す\n者の顔をしておるぞ。');","KWA();","NAM('$OWNER');","NAR('言われて初めて、膝の上の両手をぎゅっと握\nりしめていたことに気づいた。');","KWA();","EEN('label5');"] ]]
function story_1100040002()
	setupResource(a)
	startScript(b)
end
story_1100040002()
