local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s003_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$LASTNAME $FIRSTNAME');","MES('もしもし、$LASTNAMEです。ご連絡が遅くなっ\nて申し訳ありません。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('実は急な用事ができてしまって……今日はお\n休みをいただけないでしょうか。');","KWA();","NAM('$OWNER');","NAR('電話を切ると、私は廊下の壁にもたれて、深\nく息をついた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(異動したばかりなのに、いきなり休むなん\nて……)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(でも、あの四人を置いて出社するなんて、\nどう考えても無理だよね)');","KWA();","FOU('0','0','0');","EEN('label5');"] ]]
function story_1100010008()
	setupResource(a)
	startScript(b)
end
story_1100010008()
