local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g49_s003_t4.jpg","chara/qk_04e_up.png","chara/qk_04_f4_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('……いえ、やはり起こしに参ります。');","KWA();","NAM('タムリゼル');","MES('夜も更けました。すぐにお休みなさい。火の\n始末を忘れずに。');","KWA();","NAM('タムリゼル');","MES('おやすみなさいませ、家主殿。');","KWA();","NAM('$OWNER');","NAR('そう言って、タムリゼルさんは踵を返した。');","KWA();","NAM('$OWNER');","NAR('その背中に、私は思わず声をかけそうになっ\nた。');","KWA();","EEN('label3');"] ]]
function story_3300500010009()
	setupResource(a)
	startScript(b)
end
story_3300500010009()
