local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s001_t3.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('一月二日。お正月のにぎやかさも、少しだけ\n落ち着いた昼下がり。');","KWA();","NAM('$OWNER');","NAR('門松の立つ門の前で、私は屋根裏の窓から呼\nぶ声に顔を上げた。');","KWA();","FOU('0','0','0');","EEN('label3');"] ]]
function story_3300800010001()
	setupResource(a)
	startScript(b)
end
story_3300800010001()
