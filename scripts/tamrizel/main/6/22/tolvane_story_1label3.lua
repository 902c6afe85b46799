local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct127.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('タムリゼル');","MES('城を守り抜いた柊カルヴォルンは、のちに一\n国の主となる。');","KWA();","NAM('タムリゼル');","MES('されど、その治世の半ばにして、腹心の家臣\nタムリゼルの謀反に遭い、討たれる。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(タムリゼルさんが、カルヴォルンさんを討\nつ……？)');","KWA();","NAM('$OWNER');","NAR('読み上げる声は、最後まで揺らがなかった。');","KWA();","FOU('0','0','0');","EEN('label4');"] ]]
function story_1100060022()
	setupResource(a)
	startScript(b)
end
story_1100060022()
