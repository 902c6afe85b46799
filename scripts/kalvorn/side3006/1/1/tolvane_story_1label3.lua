local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('アナウンサー');","MES('『明日、三月十四日はホワイトデー。バレン\nタインのお返しをする日です』');","KWA();","NAM('アナウンサー');","MES('『お返しの定番といえば、やはりクッキーや\nキャンディですね』');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(あ……もう、そんな時期なんだ)');","KWA();","EEN('label4');"] ]]
function story_3300600010001()
	setupResource(a)
	startScript(b)
end
story_3300600010001()
