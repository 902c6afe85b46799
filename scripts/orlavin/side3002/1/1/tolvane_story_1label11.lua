local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t1.jpg","chara/qk_03e_up.png","chara/qk_03_f10_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('(困ったな。このままだと、本当に遅刻して\nしまう)');","KWA();","NAM('オルラヴィン');","MES('(……それとも、遅刻させてしまおうか。今\n日一日、僕だけのものにして)');","KWA();","NAM('$OWNER');","NAR('寝顔をのぞき込むと、$FIRSTNAMEは幸せそうに\n口元をゆるめていた。');","KWA();","EEN('label12');"] ]]
function story_3300200010003()
	setupResource(a)
	startScript(b)
end
story_3300200010003()
