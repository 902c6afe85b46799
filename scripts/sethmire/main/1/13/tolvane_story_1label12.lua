local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_02_e1_4.jpg"],"sounds":["sound/qk_02_01_11.mp3"]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","PLA('1');","NAM('セスマイア');","MES('……なあ、$FIRSTNAMEちゃん。君には、誰か好\nきな男はいるのか？');","KWA();","NAM('$OWNER');","NAR('鏡越しに目が合って、髪をすいていた手がぴ\nたりと止まった。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('す、好きな人、ですか？');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(どうして急に、そんなことを……)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(どう答えたらいいんだろう)');","KWA();","IFA('1','1','1');","IFN('いる','いない','秘密');","IFT('label13','label15','label17');","IFS();","STO('0');","EEN('NULL');"] ]]
function story_1100010013()
	setupResource(a)
	startScript(b)
end
story_1100010013()
