local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s001_t6.jpg","chara/qk_d_horse_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SWA('1');","NAM('馬');","MES('ブルルルッ……。');","KWA();","NAM('$OWNER');","NAR('大きな馬が鼻を鳴らして、私の顔をのぞき込\nんでくる。');","KWA();","EEN('label5');"] ]]
function story_1100020010()
	setupResource(a)
	startScript(b)
end
story_1100020010()
