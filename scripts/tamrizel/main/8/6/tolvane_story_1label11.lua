local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg","chara/qk_03ca_up.png","chara/qk_03_f2_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('僕らが向こうへ持っていけるものじゃないか\nらね。この家の暮らしに使ってほしいんだ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(持っていけない……そうだよね)');","KWA();","EEN('NULL');"] ]]
function story_1100080006()
	setupResource(a)
	startScript(b)
end
story_1100080006()
