local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s003_t1.jpg","chara/qk_03e_up.png","chara/qk_03_f5_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('……驚いたな。水の玉が、虹の色をまとって\n浮かんでいる。');","KWA();","NAM('オルラヴィン');","MES('触れれば消える。儚くて、きれいだ。');","KWA();","NAM('オルラヴィン');","MES('この世の人は、粋な遊びを考えるものだね。');","KWA();","EEN('label5');"] ]]
function story_1100020009()
	setupResource(a)
	startScript(b)
end
story_1100020009()
