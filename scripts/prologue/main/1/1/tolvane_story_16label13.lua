local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g54_s005_t4.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('次は、祖父が書斎にしていた部屋。棚には、\n色あせた背表紙がぎっしり並んでいる。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('書斎です。机もあるので、調べものにも使え\nますよ。');","KWA();","EEN('label14');"] ]]
function story_1100010001()
	setupResource(a)
	startScript(b)
end
story_1100010001()
