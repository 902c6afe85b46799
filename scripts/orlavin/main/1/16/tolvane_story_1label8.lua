local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s032_t4.jpg","chara/qk_03e_up.png","chara/qk_03_f8_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","FIN('0','0','0');","NAM('オルラヴィン');","MES('待って、$FIRSTNAME。夜道を女の子一人で歩か\nせるわけにはいかない。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('え？\u3000平気ですよ。お店は目と鼻の先ですか\nら。');","KWA();","EEN('label9');"] ]]
function story_1100010016()
	setupResource(a)
	startScript(b)
end
story_1100010016()
