local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_03_e2_3.jpg"],"sounds":["sound/qk_03_04_15.mp3"]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","PLA('1');","NAM('オルラヴィン');","MES('……口づけても、いいかな。');","KWA();","IFA('1','1','1');","IFN('だめです……','まだ心の準備が……','はい……');","IFT('label24','label26','label28');","IFS();","STO('0');","EEN('NULL');"] ]]
function story_1100040020()
	setupResource(a)
	startScript(b)
end
story_1100040020()
