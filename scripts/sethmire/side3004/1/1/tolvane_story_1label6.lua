local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g74_s004_t1.jpg","chara/qk_02ca_up.png","chara/qk_02_f6_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('円盤に歌が入ってんのか。この時代は、なん\nでも箱や板に詰め込むんだな。');","KWA();","NAM('セスマイア');","MES('ほら、行くぞ、$FIRSTNAMEちゃん。案内してく\nれよ。');","KWA();","NAM('$OWNER');","NAR('セスマイアさんは、はしゃいだ子どもみたい\nに先に歩き出した。');","KWA();","EEN('label7');"] ]]
function story_3300400010002()
	setupResource(a)
	startScript(b)
end
story_3300400010002()
