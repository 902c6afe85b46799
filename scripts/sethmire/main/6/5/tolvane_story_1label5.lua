local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s032_t3.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('定時に会社を飛び出し、家の玄関を開けた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('ただいま！\u3000セスマイアさん、もう帰ってま\nすか？');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(返事がない……)');","KWA();","NAM('$OWNER');","NAR('玄関には、セスマイアさんの靴だけが、きち\nんとそろえて置かれていた。');","KWA();","FOU('0','0','0');","EEN('label6');"] ]]
function story_1100060005()
	setupResource(a)
	startScript(b)
end
story_1100060005()
