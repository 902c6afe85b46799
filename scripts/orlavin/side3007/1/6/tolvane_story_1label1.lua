local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g49_s003_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('家に帰ると、私たちはさっそく台所に並んで\n立った。');","KWA();","NAM('$OWNER');","NAR('祖母の帳面を調理台の端に開いて、材料を順\n番に出していく。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(まずは、白玉粉と上新粉を混ぜる、と)');","KWA();","EEN('label2');"] ]]
function story_3300700010006()
	setupResource(a)
	startScript(b)
end
story_3300700010006()
