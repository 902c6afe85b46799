local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s032_t2.jpg","chara/qk_02e_up.png","chara/qk_02_f5_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('待った待った！\u3000$FIRSTNAMEー、頼むから、ま\nだ居間には入らないでくれ！');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('セスマイアさん……？');","KWA();","EEN('label11');"] ]]
function story_3300600020003()
	setupResource(a)
	startScript(b)
end
story_3300600020003()
