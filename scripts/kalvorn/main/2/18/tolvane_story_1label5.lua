local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s003_t1.jpg","chara/qk_04e_up.png","chara/qk_04_f8_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('私は勝手口を固めます。表は陽動ということ\nもありえます。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('よ、陽動……。');","KWA();","NAM('タムリゼル');","MES('何かあれば、すぐに呼びなさい。家主殿、あ\nなたもです。');","KWA();","EEN('label6');"] ]]
function story_1100020018()
	setupResource(a)
	startScript(b)
end
story_1100020018()
