local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s004_t1.jpg","chara/qk_03e_up.png","chara/qk_03_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('じゃあ、背中合わせで書こうか。');","KWA();","NAM('$OWNER');","NAR('私たちは座布団の向きを変えて、互いに背を\n向けて座った。');","KWA();","NAM('オルラヴィン');","MES('書き終わったら、声をかけるよ。');","KWA();","EEN('label11');"] ]]
function story_3300800010001()
	setupResource(a)
	startScript(b)
end
story_3300800010001()
