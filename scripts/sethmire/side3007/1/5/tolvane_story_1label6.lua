local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g05_s015_t1.jpg","chara/qk_02c_up.png","chara/qk_02_f2_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('もう一人、ですか？');","KWA();","NAM('セスマイア');","MES('蓮司だよ。$FIRSTNAMEちゃん、ちょっと待って\nてくれ。');","KWA();","NAM('$OWNER');","NAR('ポケットからスマホを取り出すと、セスマイ\nアさんは慣れない手つきで画面をつついた。');","KWA();","EEN('label7');"] ]]
function story_3300700010005()
	setupResource(a)
	startScript(b)
end
story_3300700010005()
