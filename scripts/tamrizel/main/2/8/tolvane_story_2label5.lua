local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g49_s003_t1.jpg","chara/qk_02e_lg_r.png","chara/qk_02_f8_lg_r.png","chara/qk_03e_lg_l.png","chara/qk_03_f6_lg_l.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","MOV('4','0','0');","SET('4','4');","SET('6','5');","SWA('1');","NAM('セスマイア');","MES('……って、タムリゼル！？\u3000お前、なんで台\n所仕事なんか手伝ってるんだ？');","KWA();","EEN('label6');"] ]]
function story_1100020008()
	setupResource(a)
	startScript(b)
end
story_1100020008()
