local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t2.jpg","chara/qk_04e_up.png","chara/qk_04_f20_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('……それと。寝間着のまま人前に出るのは、\nほどほどになさい。');","KWA();","NAM('$OWNER');","NAR('そう言い残すと、タムリゼルさんはすっと目\nをそらして出ていった。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(……今の、もしかして照れてた？)');","KWA();","EEN('label13');"] ]]
function story_1100020001()
	setupResource(a)
	startScript(b)
end
story_1100020001()
