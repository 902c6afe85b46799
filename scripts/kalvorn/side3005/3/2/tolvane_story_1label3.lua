local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g49_s003_t4.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('観念して、私はまな板の上で板チョコを刻み\n始めた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(背中に、視線を感じる……)');","KWA();","NAM('$OWNER');","NAR('さく、さく、と刃の下でチョコが崩れる。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(落ち着いて。練習どおりに)');","KWA();","EEN('label4');"] ]]
function story_3300500030002()
	setupResource(a)
	startScript(b)
end
story_3300500030002()
