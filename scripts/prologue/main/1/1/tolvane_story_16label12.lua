local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s004_t3.jpg","chara/qk_03e_up.png","chara/qk_03_f5_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('ただ、ひとつだけ不満があるな。君の部屋か\nら、ちょっと遠すぎる。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('それくらいがちょうどいいんです。おやすみ\nなさい。');","KWA();","FOU('0','0','0');","EEN('label13');"] ]]
function story_1100010001()
	setupResource(a)
	startScript(b)
end
story_1100010001()
