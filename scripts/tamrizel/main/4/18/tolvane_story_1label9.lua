local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg","chara/qk_01ca_up.png","chara/qk_01_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('今の勤め先では、雑用ばかり押しつけられて\nいるそうだな。');","KWA();","NAM('カルヴォルン');","MES('そのような場所に、我らの家主を置いておく\nわけにはいかん。');","KWA();","NAM('$OWNER');","NAR('カルヴォルンさんの声は、いつもの命令口調\nなのに、どこか温かかった。');","KWA();","EEN('label10');"] ]]
function story_1100040018()
	setupResource(a)
	startScript(b)
end
story_1100040018()
