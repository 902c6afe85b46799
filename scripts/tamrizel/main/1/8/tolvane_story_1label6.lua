local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg","chara/qk_04e_up.png","chara/qk_04_f4_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('ですから、次の嵐を待つあいだに、この世の\nことを調べ尽くします。');","KWA();","NAM('タムリゼル');","MES('我らがなぜ、この家に落ちてきたのか。その\n訳も含めて。');","KWA();","EEN('label7');"] ]]
function story_1100010008()
	setupResource(a)
	startScript(b)
end
story_1100010008()
