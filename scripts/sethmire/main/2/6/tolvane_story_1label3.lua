local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('居間の隅の本棚の前にしゃがんで、古い背表\n紙を指でたどっていく。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('ありました。この国の歴史を、昔から順にま\nとめた本です。');","KWA();","EEN('label4');"] ]]
function story_1100020006()
	setupResource(a)
	startScript(b)
end
story_1100020006()
