local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s056_t1.jpg","chara/qk_02e_up.png","chara/qk_02_f2_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('道具はあるのか？\u3000$FIRSTNAMEちゃんちなら、\nどこかにしまってありそうだ。');","KWA();","NAM('$OWNER');","NAR('私は廊下の押し入れから、祖父の使っていた\n筆と墨汁、それに半紙の束を出してきた。');","KWA();","EEN('label8');"] ]]
function story_3300800010001()
	setupResource(a)
	startScript(b)
end
story_3300800010001()
