local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g04_s001_t3.jpg","chara/qk_04bc_up.png","chara/qk_04_f10c_up.png"],"sounds":["sound/qk_04_05_05.mp3"]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","PLA('1');","NAM('タムリゼル');","MES('それが今の私の、ただ一つの望みです。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('……そう言われたら、泣いちゃいます。');","KWA();","STO('0');","EEN('label20');"] ]]
function story_1100050013()
	setupResource(a)
	startScript(b)
end
story_1100050013()
