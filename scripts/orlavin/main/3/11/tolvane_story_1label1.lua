local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct146.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('「Stellamoor」……って、まさか。');","KWA();","NAM('セスマイア');","MES('$FIRSTNAMEちゃん、その「Stellamoor」っての\nは何なんだ？');","KWA();","NAM('タムリゼル');","MES('異国の文字ですね。私には読めません。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('ステラムーアです！\u3000ファッション誌でよく\n見る、大手のモデル事務所ですよ。');","KWA();","FOU('0','0','0');","EEN('label2');"] ]]
function story_1100030011()
	setupResource(a)
	startScript(b)
end
story_1100030011()
