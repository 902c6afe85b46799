local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s032_t3.jpg","chara/qk_03e_lg_m.png","chara/qk_03_f1_lg_m.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('$OWNER');","NAR('出迎えてくれたのは、前掛け姿のオルラヴィ\nンさんだった。');","KWA();","NAM('オルラヴィン');","MES('おかえり、$FIRSTNAME。こんなに遅くまで、お\n疲れさま。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('ただいま帰りました。');","KWA();","EEN('label3');"] ]]
function story_3300500010003()
	setupResource(a)
	startScript(b)
end
story_3300500010003()
