local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g02_s143_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('それから十分ほど、セスマイアさんは試聴機\nの前から動かなかった。');","KWA();","NAM('$OWNER');","NAR('棚のCDを手に取っては、次から次へと聴いて\nいく。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(真剣な横顔。カラオケのときとは、まるで\n別の人みたい)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(声をかけるのが、もったいないな)');","KWA();","EEN('label16');"] ]]
function story_3300400010002()
	setupResource(a)
	startScript(b)
end
story_3300400010002()
