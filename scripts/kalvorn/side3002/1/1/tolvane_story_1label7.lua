local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('部屋の中では、$FIRSTNAMEが頭から布団にくる\nまり、丸くなっていた。');","KWA();","NAM('$OWNER');","NAR('枕元では、目覚まし時計が健気に鳴き続けて\nいる。');","KWA();","EEN('label8');"] ]]
function story_3300200010001()
	setupResource(a)
	startScript(b)
end
story_3300200010001()
