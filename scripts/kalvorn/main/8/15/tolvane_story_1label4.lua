local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct70.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('私は鞄から手帳を取り出して、最後のページ\nを破り取った。');","KWA();","NAM('$OWNER');","NAR('震える手で、短い言葉を書きつける。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(誰かが、これを見つけてくれますように)');","KWA();","EEN('label5');"] ]]
function story_1100080015()
	setupResource(a)
	startScript(b)
end
story_1100080015()
