local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg","chara/qk_01e_lg_r.png","chara/qk_01_f4_lg_r.png","chara/qk_03e_lg_l.png","chara/qk_03_f2_lg_l.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","MOV('4','0','0');","SET('4','4');","SET('6','5');","SWA('1');","NAM('オルラヴィン');","MES('でも、その書物が古いものだってこともある\nよね。いつ作られたの？');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('今月出た最新号の特集です。今年できたばか\nりの本なんです。');","KWA();","NAM('オルラヴィン');","MES('今年……か。じゃあ本当に、ここは四百年先\nの世なんだね。');","KWA();","EEN('label5');"] ]]
function story_1100010003()
	setupResource(a)
	startScript(b)
end
story_1100010003()
