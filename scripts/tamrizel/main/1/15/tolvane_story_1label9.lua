local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_04_e1_3.jpg"],"sounds":["sound/qk_04_01_08.mp3"]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","PLA('1');","NAM('タムリゼル');","MES('……まったく。だから降りなさいと言ったの\nです。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(どうしよう、何か言わなきゃ……)');","KWA();","IFA('1','1','1');","IFN('大丈夫ですか？','近いです、離れて','助けてくれてありがとう');","IFT('label10','label14','label18');","IFS();","STO('0');","EEN('NULL');"] ]]
function story_1100010015()
	setupResource(a)
	startScript(b)
end
story_1100010015()
