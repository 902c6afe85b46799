local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g31_s015_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('セスマイアさんはお酒、オルラヴィンさんは\n甘いもの……。');","KWA();","NAM('$OWNER');","NAR('私がかごに缶を入れていくのを、カルヴォル\nンさんはじっと見ている。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('タムリゼルさんには、温かいお茶がいいかも\nしれません。');","KWA();","NAM('$OWNER');","NAR('川べりは、日が傾くと冷えるから。そう言い\n添えると、小さなうなずきが返ってきた。');","KWA();","EEN('label4');"] ]]
function story_3300700010006()
	setupResource(a)
	startScript(b)
end
story_3300700010006()
