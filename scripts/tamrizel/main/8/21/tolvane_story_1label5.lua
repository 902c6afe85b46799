local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_04_e3_3.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('タムリゼル');","MES('もう一度だけ、あなたの口から聞かせてくだ\nさい。');","KWA();","NAM('タムリゼル');","MES('あなたは……私を、好いてくださいますか。');","KWA();","IFA('1','1','1');","IFN('あなたが好き','言うまでもありません','さあ、どうでしょうね');","IFT('label6','label8','label10');","IFS();","EEN('NULL');"] ]]
function story_1100080021()
	setupResource(a)
	startScript(b)
end
story_1100080021()
