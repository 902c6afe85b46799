local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg","chara/qk_03e_up.png","chara/qk_03_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('$FIRSTNAME、もう部屋に戻るのかい？');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('はい。仕事を片づけてから寝ます。おやすみ\nなさい。');","KWA();","NAM('オルラヴィン');","MES('おやすみ、$FIRSTNAME。無理はしないでね。');","KWA();","FOU('0','0','0');","EEN('label12');"] ]]
function story_3300600010001()
	setupResource(a)
	startScript(b)
end
story_3300600010001()
